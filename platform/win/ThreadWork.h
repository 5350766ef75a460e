#pragma once
// Work that a thread of the simulated machine runs from its message loop: any callable, moved in
// once. Small work (a few pointers and numbers, as nearly all posted work is, a DDE transaction's
// two hand-offs among them) lives inside the queue's entry, so that posting it allocates nothing;
// larger work goes to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform::win {

class ThreadWork {
 public:
  ThreadWork() noexcept = default;
  template <class F, class D = std::decay_t<F>>
  requires(!std::is_same_v<D, ThreadWork> && std::is_invocable_v<D&>)
      ThreadWork(F&& work) {       // NOLINT(google-explicit-constructor): any callable is work
    if (IsEmpty<D>(work)) return;  // an empty function is no work
    if constexpr (kInline<D>) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(work));
    } else {
      ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(work)));
    }
    ops_ = &kOps<D>;
  }
  ThreadWork(ThreadWork&& other) noexcept { Take(other); }
  ThreadWork& operator=(ThreadWork&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  ThreadWork(const ThreadWork&) = delete;
  ThreadWork& operator=(const ThreadWork&) = delete;
  ~ThreadWork() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }
  void operator()() { ops_->run(storage_); }

 private:
  template <class T>
  struct IsFunction : std::false_type {};
  template <class R, class... A>
  struct IsFunction<std::function<R(A...)>> : std::true_type {};

  template <class D>
  static bool IsEmpty(const D& work) noexcept {
    if constexpr (std::is_pointer_v<D>) {
      return work == nullptr;
    } else if constexpr (IsFunction<D>::value) {
      return !work;
    } else {
      return false;
    }
  }

  static constexpr std::size_t kSize = 4 * sizeof(void*);
  template <class D>
  static constexpr bool kInline =
      sizeof(D) <= kSize &&
      alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

  struct Ops {
    void (*run)(void* storage);
    void (*move)(void* from, void* to) noexcept;  // leaves `from` empty
    void (*destroy)(void* storage) noexcept;
  };
  template <class D>
  static D& Held(void* storage) noexcept {
    if constexpr (kInline<D>) {
      return *std::launder(static_cast<D*>(storage));
    } else {
      return **std::launder(static_cast<D**>(storage));
    }
  }
  template <class D>
  static constexpr Ops kOps = {
      [](void* storage) { Held<D>(storage)(); },
      [](void* from, void* to) noexcept {
        if constexpr (kInline<D>) {
          D& source = Held<D>(from);
          ::new (to) D(std::move(source));
          source.~D();
        } else {
          ::new (to) D*(*std::launder(static_cast<D**>(from)));
        }
      },
      [](void* storage) noexcept {
        if constexpr (kInline<D>) {
          Held<D>(storage).~D();
        } else {
          delete &Held<D>(storage);
        }
      },
  };

  void Take(ThreadWork& other) noexcept {
    if (other.ops_ == nullptr) return;
    other.ops_->move(other.storage_, storage_);
    ops_ = std::exchange(other.ops_, nullptr);
  }
  void Reset() noexcept {
    if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(storage_);
  }

  alignas(std::max_align_t) unsigned char storage_[kSize];
  const Ops* ops_ = nullptr;
};

}  // namespace platform::win

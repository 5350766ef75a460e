// Keeps the support library a real archive while it holds no doubles yet.
namespace nrvtest {
void SupportLibraryAnchor() {}
}  // namespace nrvtest

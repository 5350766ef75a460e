#pragma once
// What a model-view receiver needs of the document object that owns it: to leave the document's
// list of views when its window closes.
namespace nrvsw {

class clsSwModelView;

class ISwModelViewParent {
 public:
  virtual ~ISwModelViewParent() = default;
  // Removes the first entry of the document's ModelViews that is this receiver.
  virtual void RemoveModelViewFromEnum(const clsSwModelView& ModelView) = 0;
};

}  // namespace nrvsw

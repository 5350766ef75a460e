/*
 * Creates a document's user state on first request, so that later calls share one object.
 */
#include "platform/sldworks/DocumentUserState.h"

#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

DocumentUserState& ModelDoc2::UserState() {
  if (!userState_) userState_ = std::make_shared<DocumentUserState>();
  return *userState_;
}

}  // namespace platform::sldworks

#pragma once
// The publisher add-in object that the publisher's library serves: SolidWorks' add-in interface
// for loading and the publisher interface for publishing.
#include "platform/automation/Variant.h"

namespace platform::kvx {

automation::ObjectRef NewKvxPublisherAddIn();

}  // namespace platform::kvx

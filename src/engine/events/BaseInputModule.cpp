/*
 * Ties registration to lifetime: the constructor adds the module to the event system, the
 * destructor removes it.
 */
#include "engine/events/BaseInputModule.h"

#include "engine/events/EventSystem.h"

namespace hb::engine {

BaseInputModule::BaseInputModule(EventSystem& eventSystem) : eventSystem_(&eventSystem) {
    eventSystem.AddModule(*this);
}

BaseInputModule::~BaseInputModule() { eventSystem_->RemoveModule(*this); }

}  // namespace hb::engine

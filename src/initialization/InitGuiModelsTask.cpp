/*
 * Reports completion as soon as it is started, without other work.
 */
#include "initialization/InitGuiModelsTask.h"

namespace hb {

void InitGuiModelsTask::Start() { Complete(); }

}  // namespace hb

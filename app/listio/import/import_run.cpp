#include "listio/import/import_run.h"

namespace vq {

ImportRunState g_run;

}  // namespace vq

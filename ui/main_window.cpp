// Placeholder: to be written.
#include <QWidget>

namespace zantle {



}  // namespace zantle

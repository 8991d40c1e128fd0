// Widgets of web applications inside a page. The page frame, colours and
// sizes are in widgets/.
#include "generator.h"

void Generator::generateWidgetCode(const WidgetNode*, std::string, std::string) {}

// The web road: the em++ build of a web application and its page.
#pragma once

// The web road is not part of this driver yet: its message, status 1.
int stopOnWebRoad();

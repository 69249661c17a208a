// The start-up of the program inside a running application object: splash,
// the windows in their fixed order, the message loop. Returns 0 whether the
// program ran or an error at start-up was shown.
#pragma once

int WinMain();

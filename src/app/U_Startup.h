// The start-up of the program inside a running application object: splash,
// the windows in their fixed order, the message loop.
#pragma once

// Completes or undoes a replacement of a project's files that a kill cut
// short (saying so when it cannot), then creates the windows that live for
// the whole program, in their fixed order:
// the main window, the data module (whose creation opens the database), the
// filter report window, and the export and ticket statistics windows that no
// command uses. Throws Exception when the database cannot be
// opened; what was created by then is destroyed.
void CreateProgramWindows();

// Destroys them again, the windows before the data module whose queries they show.
void DestroyProgramWindows();

// The whole program: splash, the windows, the main window shown, the message
// loop. Returns 0 whether the program ran or an error at start-up was shown.
int WinMain();

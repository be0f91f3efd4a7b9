#pragma once

namespace kdo {

// Makes screen readers see the main window as a frame named after the program, whatever its title
// says while a batch runs (the title carries the percent, which would make readers repeat the
// name at every step). Registering again does nothing. GUI thread only.
void installMainWindowAccessibility();

} // namespace kdo

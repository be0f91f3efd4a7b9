#pragma once

namespace kdo {

// Makes screen readers see the main window as a frame named after the program, whatever its title
// says while a batch runs (the title carries the percent, which would make readers repeat the
// name at every step), the preview's own window as a frame named by its title, and every
// drop-down list named by its label. Registering again does nothing. GUI thread only.
void installMainWindowAccessibility();

} // namespace kdo

#pragma once

namespace kdo {

// Makes screen readers name every drop-down list (QComboBox) of the program by its label, as they
// name a field, rather than by the entry it shows: its accessible name, else the label whose buddy
// it is, else the title of the group it lies in alone. The entry shown is its value and
// description, and its entries stay its child. Registering again does nothing. GUI thread only.
void installLabelledListAccessibility();

} // namespace kdo

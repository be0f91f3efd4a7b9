#pragma once

namespace kdo {

// What the settings store and the settings dialog need of the output format panel, so that they
// stay free of widgets. GUI thread only.
class OutputFormatTarget {
public:
    virtual ~OutputFormatTarget() = default;

    // Selects entry `index` (an index of the format table) of the format list and shows its text
    // in the format field.
    virtual void selectOutputFormat(int index) = 0;
    // The selected entry of the format list, -1 when none is.
    virtual int selectedOutputFormat() const = 0;
    // Checks the original-size radio (true) or the custom-size radio (false); checking a radio
    // that was unchecked runs its click behaviour.
    virtual void checkSizeRadio(bool original) = 0;
    // Sets the size controls for the selected format, shows its text and hides the list.
    virtual void applyOutputFormat() = 0;
};

} // namespace kdo

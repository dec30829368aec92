#pragma once

// What the options dialog needs of the main window while it is open, and
// all it may reach of it: the colour combo that takes the names option at
// once. The flags and folders it shows come in as a value (TOptionValues)
// and the flags go back out as one; the main window implements this and
// applies them; tests use a fake.

class TOptionsHost {
public:
    virtual ~TOptionsHost() = default;

    // The colour combo draws entry names, or not, from now on.
    virtual void SetComboShowNames(bool showNames) = 0;
};

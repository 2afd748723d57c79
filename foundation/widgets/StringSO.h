#pragma once
// A text kept as data outside any scene, with a notification when it is written.
#include <string>

#include "engine/ui/ListenerList.h"

namespace TolvarCommon {

class StringSO {
public:
    const std::string& stringValue() const { return stringValue_; }
    // Stores the text, then notifies.
    void stringValue(std::string value) {
        stringValue_ = std::move(value);
        Raise_OnStringValueChanged();
    }
    // Notifies without changing the text.
    void Raise_OnStringValueChanged() const { OnStringValueChanged.invoke(); }

    engine::ui::ListenerList<> OnStringValueChanged;

private:
    std::string stringValue_;
};

}  // namespace TolvarCommon

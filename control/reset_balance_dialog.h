#pragma once

// The rules of the balance reset dialog, without its window. The window shows an entry field,
// OK and Cancel, forwards the two buttons here and does what the reply says. A new object is
// made for every opening of the dialog.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/settings_store.h"

class cResetBalanceDialog {
public:
    struct Reply {
        std::vector<std::string> messages;  // shown in this order, each in its own message box
        bool close = false;                 // the dialog closes once the messages are shown
    };

    // saved is told, later, how the save of the new balance ended.
    cResetBalanceDialog(ISettingsStore& store, SaveReport saved)
        : m_store(store), m_saved(std::move(saved)) {}

    // Checks the entry and, when it is a balance from 0 to 99999 (larger ones are cut down to
    // 99999), hands it to the store and asks to close.
    Reply cmdOK_Click(std::string_view text);

    // Nothing is stored; the dialog closes.
    void cmdCancel_Click() { m_reallyReset = false; }

    // True once this dialog has handed a new balance to the store (and not cancelled since).
    bool reallyReset() const { return m_reallyReset; }

private:
    ISettingsStore& m_store;
    SaveReport m_saved;
    bool m_reallyReset = false;
};

#ifndef RADIO_MENU_ENTRIES_H
#define RADIO_MENU_ENTRIES_H

// The entries of the radio's on-screen menu that the menu options page switches on and off.
// Each entry owns one bit of the radio menu block; the table is the only rule for which.

constexpr int Radio_Menu_Entry_Count = 175;

struct Radio_Menu_Entry
{
    int Bit;                  // 0..174, each used once
    int Parent_Bit;           // -1 for the root; always lower than Bit
    bool Hidden;              // kept in the tree and in the block, never shown
    const char *Source_Text;  // translated in the context "OPTION_MENU_FORM"
};

// In tree order: a parent always stands before its children.
extern const Radio_Menu_Entry Radio_Menu_Entries[Radio_Menu_Entry_Count];

#endif

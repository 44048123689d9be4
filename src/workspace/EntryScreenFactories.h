#pragma once

class EntryScreenRegistry;

// Registers the entry screen of every form type that has one. A form type left out
// has no screen: asking the navigator for it does nothing.
void RegisterEntryScreens(EntryScreenRegistry& registry);

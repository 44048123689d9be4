#pragma once

#include <functional>

#include <QEventLoop>

// Waits the given number of milliseconds while the event loop keeps running, so windows
// repaint and other handlers may run in between (with ExcludeUserInputEvents, none the
// user starts: those wait until the caller has ended). Zero or less returns at once.
// Never call it while a database transaction is open.
void WaitMs(int milliseconds, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// While a database transaction is open no event-loop pass may run: another handler
// could start a second action in the middle of it. Transactions block event
// processing for their lifetime; WaitMs then only sleeps.
void BeginNoEventProcessing();
void EndNoEventProcessing();
bool EventProcessingAllowed();
// Runs `action` at once while event processing is allowed; otherwise keeps it and runs
// it as soon as the last blocker has ended (after its transaction was committed or
// rolled back). Used for messages raised in the middle of a transaction.
void RunWhenEventProcessingAllowed(std::function<void()> action);

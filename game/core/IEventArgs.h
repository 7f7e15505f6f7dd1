#pragma once

// Marks the payload records of the event hub.
struct IEventArgs {};

#pragma once

// Linked into a test program, replaces the global operator new so that every allocation of the
// program is counted.

// The number of allocations made so far.
long allocationCount();

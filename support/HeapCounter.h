#pragma once

// How many times the process has asked the heap for memory (malloc, calloc, realloc), Qt's
// containers included. Linking this in counts every call; nothing else changes.
long heapCalls();

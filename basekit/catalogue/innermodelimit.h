#pragma once

// Item files can carry absurd inner-mode counts; an item that counts more modes than this is
// malformed, so its count sizes no generated text and no mode table.
constexpr int maxInnerModeCount = 4096;

#pragma once

// Queued signals carry VData only under names known at run time; without them
// Qt drops such deliveries with a warning.
void registerRunhubMetaTypes();

#ifndef ORRELIN_IO_FEATURE_KEY_H
#define ORRELIN_IO_FEATURE_KEY_H

// Whether a feature key can be written to a flat file as it stands: INSDC's
// characters alone (letters, digits, '_', '-', '\'', '*'), at least one
// letter, and short enough to leave a blank before the location column. A
// key read from a damaged file may hold anything; written again as it
// stood, it would shift or break the feature line.

#include <string>

bool well_formed_feature_key(const std::string& key);

#endif

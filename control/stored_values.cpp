#include "control/stored_values.h"

#include <string>

#include "control/number_text.h"

std::optional<int32_t> readStoredNumber(const ISettingsStore& store, const StoredValue& value) {
    const std::string defaultText = std::to_string(value.defaultNumber);
    return toInt32(store.read(stored::kApplication, value.section, value.key, defaultText));
}

bool writeStoredNumber(ISettingsStore& store, const StoredValue& value, int32_t number) {
    return store.write(stored::kApplication, value.section, value.key, std::to_string(number));
}

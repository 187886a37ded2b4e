#include "control/stored_values.h"

#include <string>
#include <utility>

#include "control/number_text.h"

std::optional<int32_t> readStoredNumber(const ISettingsStore& store, const StoredValue& value) {
    const std::string defaultText = std::to_string(value.defaultNumber);
    return toInt32(store.read(stored::kApplication, value.section, value.key, defaultText));
}

void writeStoredNumber(ISettingsStore& store, const StoredValue& value, int32_t number,
                       SaveReport saved) {
    store.write(stored::kApplication, value.section, value.key, std::to_string(number),
                std::move(saved));
}

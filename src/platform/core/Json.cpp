/*
 * Holds the single instantiation of the JSON template that other files link to.
 */
#include "platform/core/Json.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;

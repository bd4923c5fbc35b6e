#pragma once
// The strict JSON form of the account records is the records layer's.

#include "account/records.hpp"
#include "records/json.hpp"

namespace account {
namespace json_form = records::json;
}  // namespace account

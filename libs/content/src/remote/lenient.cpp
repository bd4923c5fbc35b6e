/*
 * Reads a count leniently from JSON and turns it into text.
 */
#include "content/remote/lenient.hpp"

namespace content::remote {

std::expected<void, std::string> Count::read_json(const records::json::Node& node, Count& out) {
  // Records any value but null, even one that does not read as a number.
  out.given = !node.value().is_null();
  Lenient<std::int64_t> number;
  (void)Lenient<std::int64_t>::read_json(node, number);
  out.value = number;
  return {};
}

std::string count_text(const Count& count) {
  return count.value ? std::to_string(*count.value) : std::string();
}

}  // namespace content::remote

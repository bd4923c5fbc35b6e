#include "launch/authlib.hpp"

#include <openssl/evp.h>

#include "launch/arguments.hpp"
#include "shared/http_client.hpp"

namespace launch::authlib {

std::optional<std::string> fetch_raw_metadata(const std::string& api_root) {
  auto reply = shared::http_client()->send(shared::HttpRequest::get(api_root));
  if (!reply) return std::nullopt;
  return std::move(reply->body);
}

std::string base64(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::vector<std::string> agent_options(const std::filesystem::path& jar,
                                       const std::string& api_root) {
  std::vector<std::string> options = {
      "-javaagent:" + arguments::path_text(jar) + "=" + api_root,
      "-Dauthlibinjector.side=client",
  };
  if (auto metadata = fetch_raw_metadata(api_root)) {
    options.push_back("-Dauthlibinjector.yggdrasil.prefetched=" + base64(*metadata));
  }
  return options;
}

}  // namespace launch::authlib

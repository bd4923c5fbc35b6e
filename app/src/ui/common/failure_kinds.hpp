#pragma once
// The kind each library's own error kinds are shown as. One switch a library,
// with no default, so a kind a library adds does not build until it has its
// sentence. An error that wraps a client failure is worded by that failure
// instead (`failure_of`); these give the kind where it carries none.

#include "account/error.hpp"
#include "config/error.hpp"
#include "content/error.hpp"
#include "curseforge/error.hpp"
#include "install/error.hpp"
#include "instance/error.hpp"
#include "launch/error.hpp"
#include "modrinth/error.hpp"
#include "multiplayer/error.hpp"
#include "shared/http_client.hpp"
#include "ui/common/error_text.hpp"
#include "usecases/instance_content/content.hpp"

namespace ui::common {

FailureKind kind_of(shared::HttpError::Kind kind);
FailureKind kind_of(modrinth::Error::Kind kind);
FailureKind kind_of(curseforge::Error::Kind kind);
FailureKind kind_of(install::Error::Kind kind);
FailureKind kind_of(::launch::Error::Kind kind);
FailureKind kind_of(account::Error::Kind kind);
FailureKind kind_of(usecases::instance_content::Problem::Reason reason);
FailureKind kind_of(instance::Error::Kind kind);
FailureKind kind_of(content::Error::Kind kind);
FailureKind kind_of(multiplayer::Error::Kind kind);
FailureKind kind_of(config::Error::Kind kind);

}  // namespace ui::common

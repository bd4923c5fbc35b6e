#pragma once
// The landing page of the browser sign-in: one self-contained HTML document in
// the launcher's colours and language, filled from {{ name }} placeholders.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/login_listener.hpp"

namespace account::login_page {

using login_listener::PageColor;
using login_listener::PageLook;
using login_listener::Screen;
using login_listener::ScreenTexts;

// "rgb(r, g, b)"; alpha is not used.
std::string css_color(const PageColor& color);
// css_color when alpha is 1 or more, else "rgba(r, g, b, a)" with a rounded
// to two decimals (half away from zero, negative as 0) in its shortest form.
std::string css_color_alpha(const PageColor& color);
// & < > " ' as &amp; &lt; &gt; &quot; &#39;.
std::string escape_html(std::string_view text);

using Values = std::vector<std::pair<std::string, std::string>>;

// Replaces each placeholder "{{", optional blanks, a name (a letter, then
// letters, digits and "-"), optional blanks, "}}" by its value, inserted as it
// is. A placeholder without a value stays as written and a value that nothing
// asks for is ignored; both are logged at error level.
std::string fill(std::string_view page_template, const Values& values);

// The thirteen values of the built-in page for one screen.
Values values_for(Screen screen, const PageLook& look);

// The built-in page for one screen.
std::string render(Screen screen, const PageLook& look);

}  // namespace account::login_page

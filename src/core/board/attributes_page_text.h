// The fixed text of the number-attributes page (GBK, CR LF lines).
#pragma once

#include <string>

namespace pikora {

const std::string& number_attributes_page_text();

} // namespace pikora

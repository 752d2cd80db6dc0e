#pragma once

namespace lookup {

// How a lookup dialog opens: pick only, or with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

} // namespace lookup

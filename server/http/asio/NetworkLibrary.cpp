// The network library's own code, compiled here once instead of in each file that talks HTTP, which keeps a change to
// the server's HTTP code quick to build. Its HTTP half is in beast/, so that the two compile side by side.
#include <boost/asio/impl/src.hpp>

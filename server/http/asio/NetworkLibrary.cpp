// The network library's own code, compiled here once instead of in each file that talks HTTP, which keeps a change to
// the server's HTTP code quick to build.
#include <boost/asio/impl/src.hpp>
#include <boost/beast/src.hpp>

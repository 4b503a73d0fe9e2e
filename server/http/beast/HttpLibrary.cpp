// The HTTP library's own code, compiled once, as asio/NetworkLibrary.cpp is.
#include <boost/beast/src.hpp>

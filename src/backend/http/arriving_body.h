// A request body for Beast's parser that holds only what has arrived: unlike a string body, it makes no room for the
// length that the head promises, so that what a body holds, and what the budget charges for it, is what came.
#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>
#include <cstdint>
#include <string>

namespace Quindle::Backend {

struct ArrivingBody {
  using value_type = std::string;

  static std::uint64_t size(const value_type& body) { return body.size(); }

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : m_body(body) {}

    void init(const boost::optional<std::uint64_t>&, boost::system::error_code& error) { error = {}; }
    template <class Buffers>
    std::size_t put(const Buffers& buffers, boost::system::error_code& error) {
      for (const auto piece : boost::beast::buffers_range_ref(buffers)) {
        m_body.append(static_cast<const char*>(piece.data()), piece.size());
      }
      error = {};
      return boost::asio::buffer_size(buffers);
    }
    void finish(boost::system::error_code& error) { error = {}; }

   private:
    value_type& m_body;
  };
};

}  // namespace Quindle::Backend

// The module's six commands. Each request has a fixed length, and its fields follow one another.
#include <array>
#include <cstring>

#include "connection.h"
#include "hesmo.h"
#include "hex.h"

namespace hesmo {
namespace {

enum Command : std::uint8_t {
  kVerifyMac1 = 0x14,
  kGenMac2 = 0x15,
  kGenSessionKey = 0x16,
  kGetKey = 0x17,
  kPutKey = 0x18,
  kGenAuthCode = 0x19,
};

// Whatever no field fills is zero, so nothing of an earlier command goes out.
class Request {
 public:
  explicit Request(Command command) { Byte(0xA0).Byte(command); }

  Request& Byte(size_t value) {
    RequestBuffer[length_++] = static_cast<std::uint8_t>(value);
    return *this;
  }

  // Big-endian.
  Request& Word(size_t value) { return Byte(value >> 8).Byte(value); }

  // A field of `size` bytes that starts with the first `digits` digits of the text.
  Request& Hex(size_t size, const char* text, size_t digits) {
    allDigits_ &= HexToBin(text, &RequestBuffer[length_], digits);
    return Zeros(size);
  }

  Request& Hex(size_t size, const char* text) { return Hex(size, text, 2 * size); }

  Request& Zeros(size_t size) {
    length_ += size;
    return *this;
  }

  size_t Length() const { return length_; }
  bool HadOnlyDigits() const { return allDigits_; }

  // A reply whose `size` bytes after the status go to `output`.
  int Send(int socket, size_t size = 0, char* output = nullptr) const {
    Exchange exchange(socket);
    const int result = exchange.HsmTransact(Wire(), 1 + size);
    if (result == 0) BinToHex(exchange.Reply().subspan(1, size), output);
    return result;
  }

  Bytes Wire() const { return {RequestBuffer.data(), length_}; }

 private:
  std::array<std::uint8_t, 186> RequestBuffer{};  // as long as the longest request
  size_t length_ = 0;
  bool allDigits_ = true;
};

template <typename... Pointers>
bool AnyNull(Pointers... pointers) {
  return (... || (pointers == nullptr));
}

// None to three factors of 16 digits each.
bool AreFactors(const char* text) { return std::strlen(text) % 16 == 0 && std::strlen(text) <= 48; }

// What the two MAC commands begin with.
Request MacRequest(Command command, int index, const char* blockA, const char* factors, const char* blockB) {
  const size_t digits = std::strlen(factors);
  return Request(command).Word(index).Byte(digits / 16).Hex(24, factors, digits).Hex(8, blockA).Hex(8, blockB);
}

}  // namespace
}  // namespace hesmo

using namespace hesmo;

int __stdcall iGenSessionKey(int socket, char* sessionKey) {
  if (!sessionKey) return HESMO_BAD_ARGUMENT;
  return Request(kGenSessionKey).Send(socket, 16, sessionKey);
}

int __stdcall iGetKey(int socket, int indexA, int indexB, int countA, int countB, const char* partsA,
                      const char* partsB, const char* dataA, const char* dataB, const char* block, char* keyData,
                      int flagA, int flagB) {
  constexpr size_t kHeadLength = 3;  // the status and the length of the data
  constexpr size_t kLongestData = 100;
  if (AnyNull(partsA, partsB, dataA, dataB, block, keyData)) return HESMO_BAD_ARGUMENT;
  if (countA == 0) return HESMO_NO_KEY_PARTS;
  const size_t digitsA = std::strlen(dataA);
  const size_t digitsB = std::strlen(dataB);
  if (countA < 0 || countA > 3 || countB < 0 || countB > 3 || digitsA > 80 || digitsB > 60) return HESMO_BAD_ARGUMENT;

  Request request(kGetKey);
  request.Word(indexA).Byte(flagA).Word(indexB).Byte(flagB).Byte(countA).Byte(countB);
  request.Hex(48, partsA, 32 * countA).Hex(48, partsB, 32 * countB);
  request.Byte(digitsA / 2).Hex(40, dataA, digitsA).Byte(digitsB / 2).Hex(30, dataB, digitsB).Hex(8, block);

  Exchange exchange(socket);
  if (const int failure = exchange.HsmTransact(request.Wire(), kHeadLength)) return failure;
  const size_t length = exchange.Reply()[1] << 8 | exchange.Reply()[2];
  if (length > kLongestData) {
    exchange.DiscardReply(kHeadLength + length);
    return HESMO_BAD_ARGUMENT;
  }
  if (const int failure = exchange.ReceiveReply(kHeadLength + length)) return failure;
  BinToHex(exchange.Reply().subspan(kHeadLength, length), keyData);
  return 0;
}

int __stdcall iPutKey(int socket, int indexA, int indexB, const char* key) {
  const size_t digits = key ? std::strlen(key) : 0;
  if (digits != 24 && digits != 40) return HESMO_BAD_ARGUMENT;
  const size_t keyDigits = digits - 8;
  Request request(kPutKey);
  request.Word(indexA).Word(indexB).Byte(keyDigits / 16).Hex(16, key, keyDigits).Hex(4, key + keyDigits);
  // The other commands let a stray character pass. Here the module would store a corrupted key.
  if (!request.HadOnlyDigits()) return HESMO_BAD_ARGUMENT;
  return request.Zeros(digits + 6 - request.Length()).Send(socket);  // longer than its fields, as the module gets it
}

int __stdcall iVerifyMAC1(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                          const char* data, const char* mac) {
  if (AnyNull(blockA, factors, blockB, data, mac) || !AreFactors(factors)) return HESMO_BAD_ARGUMENT;
  return MacRequest(kVerifyMac1, index, blockA, factors, blockB).Hex(4, mac).Word(15).Hex(15, data).Send(socket);
}

int __stdcall iGenMAC2(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                       const char* data, char* mac) {
  if (AnyNull(blockA, factors, blockB, data, mac) || !AreFactors(factors)) return HESMO_BAD_ARGUMENT;
  return MacRequest(kGenMac2, index, blockA, factors, blockB).Word(18).Hex(18, data).Send(socket, 4, mac);
}

int __stdcall iGenAuthCode(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                           char* authCode) {
  if (AnyNull(blockA, factors, blockB, authCode) || !AreFactors(factors) || std::strlen(blockB) > 16) {
    return HESMO_BAD_ARGUMENT;
  }
  const size_t digits = std::strlen(factors);
  Request request(kGenAuthCode);
  request.Word(index).Hex(8, blockA).Byte(digits / 16).Hex(24, factors, digits);
  request.Byte(*blockB != '\0').Hex(8, blockB, std::strlen(blockB));
  return request.Send(socket, 8, authCode);
}

/* hesmo.dll: a client for the hardware security module. docs/hesmo.md has the details.
 *
 * Binary values are texts of hexadecimal digits. Inputs are zero-terminated. Outputs are upper-case, have no
 * terminating zero, and are written only on success.
 * A command returns 0 for success, one of the codes below, or minus the module's error code (-1 to -255).
 * Call one function at a time in the whole process. */
#ifndef HESMO_H
#define HESMO_H

#define HESMO_BAD_ARGUMENT (-1)
#define HESMO_NO_SOCKET (-357)
#define HESMO_NO_CONNECTION (-358)
#define HESMO_SEND_FAILED (-359)    /* the socket has been closed */
#define HESMO_RECEIVE_FAILED (-360) /* the socket has been closed */
#define HESMO_NO_KEY_PARTS (-361)

#ifdef __cplusplus
extern "C" {
#endif

/* Connects to a dotted IPv4 address. Returns the socket, which is 0 or more. */
int __stdcall ConnectToHsm(const char* ip, const char* port);

/* Closes the socket. Always 0. */
int __stdcall CloseConnect(int socket);

/* Generates a session key of 32 digits. */
int __stdcall iGenSessionKey(int socket, char* sessionKey);

/* Exports key data of at most 200 digits. */
int __stdcall iGetKey(int socket, int indexA, int indexB, int countA, int countB, const char* partsA,
                      const char* partsB, const char* dataA, const char* dataB, const char* block, char* keyData,
                      int flagA, int flagB);

/* Imports a key of 16 or 32 digits, which 8 more digits follow. */
int __stdcall iPutKey(int socket, int indexA, int indexB, const char* key);

/* Verifies a first MAC of 8 digits over 30 digits of data. */
int __stdcall iVerifyMAC1(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                          const char* data, const char* mac);

/* Computes a second MAC of 8 digits over 36 digits of data. */
int __stdcall iGenMAC2(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                       const char* data, char* mac);

/* Computes an authentication code of 16 digits. */
int __stdcall iGenAuthCode(int socket, int index, const char* blockA, const char* factors, const char* blockB,
                           char* authCode);

#ifdef __cplusplus
}
#endif

#endif

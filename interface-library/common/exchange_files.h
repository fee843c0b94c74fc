// The two files through which the host passes a request and gets its reply.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavu {

// RequestParams.xml and ResponseParams.xml in the library's folder.
std::wstring RequestFilePath();
std::wstring ResponseFilePath();

// A file's bytes, with every line ended by CR LF. Written back, they still match their declaration.
std::string ReadFileLines(const std::wstring& path);

// The start of the message for a request file that cannot be loaded. The reason follows.
inline constexpr char kRequestLoadFailure[] =
    "接口装载入参文档RequestParams.xml时发生失败！\r请检查该文档内容是否正确。错误信息如下：\r";

// Throws that message unless the request file is there and well-formed. Whoever builds a request of the library's own
// from the host's asks this first, or the host's would be lost and empty values go out.
void CheckRequestFile();

// Replaces the request with one of the library's own: the lines joined by a bare CR, and CR LF at the end.
void WriteRequestFile(std::initializer_list<std::string_view> lines);

// The declaration of most files that the library lays down byte by byte.
inline constexpr char kFileDeclaration[] = R"(<?xml version="1.0" encoding="GBK" ?>)";

}  // namespace tavu

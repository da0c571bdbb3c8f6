// The toolkit's exceptions. AfxThrowResourceException reports a resource that could not be had
// (for example a window class that could not be registered).
#pragma once

#include <exception>

class CException : public std::exception
{
public:
    const char* what() const noexcept override { return "toolkit exception"; }
};

class CResourceException : public CException
{
public:
    const char* what() const noexcept override { return "resource exception"; }
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
class CUserException : public CException
{
public:
    const char* what() const noexcept override { return "data exchange failed"; }
};

[[noreturn]] void AfxThrowResourceException();

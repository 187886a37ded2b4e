#pragma once

// An input that hands out its text and then fails, as a disk or a closed descriptor does: the
// stream reading it turns bad.

#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

class FailingInput : public std::streambuf {
public:
    explicit FailingInput(std::string text) : m_text(std::move(text)) {
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("read failed"); }

private:
    std::string m_text;
};

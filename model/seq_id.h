#ifndef ORRELIN_MODEL_SEQ_ID_H
#define ORRELIN_MODEL_SEQ_ID_H

// Owner of one NCBI Seq-id chain. The chain is duplicated on copy and freed
// with the toolkit when its owner goes, so no path leaks or frees it twice.
// Only the .cpp files that call the toolkit include its headers; here the
// chain is the toolkit's ValNode, declared by its struct name.

#include <string>

struct valnode;

class SeqIdChain {
public:
    SeqIdChain() noexcept : chain(nullptr) {}
    explicit SeqIdChain(valnode* owned) noexcept : chain(owned) {}
    SeqIdChain(const SeqIdChain& other);
    SeqIdChain(SeqIdChain&& other) noexcept : chain(other.release()) {}
    SeqIdChain& operator=(const SeqIdChain& other);
    SeqIdChain& operator=(SeqIdChain&& other) noexcept;
    ~SeqIdChain();

    valnode* get() const { return chain; }
    explicit operator bool() const { return chain != nullptr; }
    valnode* release() noexcept;
    void reset(valnode* owned = nullptr) noexcept;

    // The chain of a text such as "gi|12345" or "gb|U00096.3|"; an empty
    // chain when the toolkit cannot read it.
    static SeqIdChain parse(const std::string& text);

private:
    valnode* chain;
};

#endif

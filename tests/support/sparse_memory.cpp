/*
 * Keeps a large address space as a map from page number to a 4096-byte page, made at the first
 * write to it. Store and Load do the work page by page, and the other reads, fills and comparisons
 * go through them. An absent page reads as the erased value, so reading never allocates.
 */
#include "support/sparse_memory.h"

#include <algorithm>
#include <cstring>

namespace vq::test {

void SparseMemory::Store(uint32_t address, std::span<const uint8_t> bytes) {
    uint64_t a = address;
    size_t done = 0;
    // The 64-bit address cannot wrap, and bytes that would fall at kSize or beyond are dropped.
    while (done < bytes.size() && a < kSize) {
        size_t offset = a % kPage;
        // Stops at the page's end: 10 bytes at address 4090 go as 6 to page 0 and 4 to page 1.
        size_t n = std::min<size_t>(bytes.size() - done, kPage - offset);
        auto& page = pages_[static_cast<uint32_t>(a / kPage)];
        // A new page is filled first, since the write may cover only part of it.
        if (!page) {
            page = std::make_unique<Page>();
            page->fill(erased_);
        }
        std::memcpy(page->data() + offset, bytes.data() + done, n);
        done += n;
        a += n;
    }
}

void SparseMemory::Load(uint32_t address, std::span<uint8_t> out) const {
    uint64_t a = address;
    size_t done = 0;
    while (done < out.size()) {
        size_t offset = a % kPage;
        size_t n = std::min<size_t>(out.size() - done, kPage - offset);
        // Addresses from kSize on read as erased, so `out` is filled to its end in any case.
        auto it = a < kSize ? pages_.find(static_cast<uint32_t>(a / kPage)) : pages_.end();
        if (it == pages_.end())
            std::memset(out.data() + done, erased_, n);
        else
            std::memcpy(out.data() + done, it->second->data() + offset, n);
        done += n;
        a += n;
    }
}

std::vector<uint8_t> SparseMemory::Read(uint32_t address, size_t length) const {
    std::vector<uint8_t> out(length);
    Load(address, out);
    return out;
}

uint8_t SparseMemory::At(uint32_t address) const {
    uint8_t b = 0;
    Load(address, std::span(&b, 1));
    return b;
}

void SparseMemory::Fill(uint32_t address, size_t length, uint8_t value) {
    std::vector<uint8_t> bytes(length, value);
    // Filling with the erased value still creates the pages, and PageCount counts them.
    Store(address, bytes);
}

void SparseMemory::CopyFrom(const SparseMemory& other) {
    // Without this test, copying onto itself would clear the pages before reading them.
    if (&other == this) return;
    erased_ = other.erased_;
    pages_.clear();
    for (const auto& [index, page] : other.pages_) pages_[index] = std::make_unique<Page>(*page);
}

std::optional<uint32_t> SparseMemory::FirstDifference(const SparseMemory& other) const {
    // Only pages one of the two holds can differ, unless the erased values do.
    std::vector<uint32_t> pages;
    for (const auto& entry : pages_) pages.push_back(entry.first);
    for (const auto& entry : other.pages_) pages.push_back(entry.first);
    // binary_search needs this order, and the loop over pages then compares them by rising
    // address.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    if (erased_ != other.erased_) {
        for (uint32_t i = 0; i < kSize / kPage; ++i)
            if (!std::binary_search(pages.begin(), pages.end(), i)) return i * kPage;
    }
    Page mine{}, theirs{};
    for (uint32_t index : pages) {
        // Load supplies erased bytes for a page one side lacks, so a page holding only erased
        // bytes equals an absent one.
        Load(index * kPage, mine);
        other.Load(index * kPage, theirs);
        if (mine == theirs) continue;
        for (uint32_t i = 0; i < kPage; ++i)
            if (mine[i] != theirs[i]) return index * kPage + i;
    }
    return std::nullopt;
}

bool SparseMemory::SameAs(const SparseMemory& other) const { return !FirstDifference(other); }

}  // namespace vq::test

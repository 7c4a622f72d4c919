/*
 * Builds a binary property list in memory with libplist and returns its bytes as a string. The
 * main resource and each subresource are made by the same helper and hung into one tree, which is
 * freed as a whole through its root.
 */
#include "WebArchiveFixture.h"

#include <plist/plist.h>

#include <cstdlib>

#include "engine/core/FreeWith.h"

namespace kelvo::test {

namespace {

// The caller owns the returned dictionary until it is put into another node.
plist_t resourceOf(const std::string& bytes, const char* type, const std::string& address) {
    plist_t resource = plist_new_dict();
    // Setting an item hands the new node to the dictionary, so it must not be freed separately.
    plist_dict_set_item(resource, "WebResourceData", plist_new_data(bytes.data(), bytes.size()));
    plist_dict_set_item(resource, "WebResourceMIMEType", plist_new_string(type));
    plist_dict_set_item(resource, "WebResourceURL", plist_new_string(address.c_str()));
    return resource;
}

}  // namespace

std::string webArchiveBytes(const std::string& page, const char* encoding, const char* type,
                            const std::string& address,
                            const std::vector<WebSubresource>& subresources) {
    const Owned<void, plist_free> root(plist_new_dict());
    plist_t main = resourceOf(page, type, address);
    plist_dict_set_item(main, "WebResourceTextEncodingName", plist_new_string(encoding));
    plist_dict_set_item(root.get(), "WebMainResource", main);
    // The key is left out entirely when there are no subresources.
    if (!subresources.empty()) {
        plist_t list = plist_new_array();
        for (const WebSubresource& resource : subresources) {
            plist_array_append_item(
                list, resourceOf(resource.bytes, resource.mimeType.c_str(), resource.address));
        }
        plist_dict_set_item(root.get(), "WebSubresources", list);
    }
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    // The length is passed because binary data may contain zero bytes.
    std::string result(bytes, length);
    std::free(bytes);
    return result;
}

}  // namespace kelvo::test

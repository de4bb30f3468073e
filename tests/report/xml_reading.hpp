#pragma once
// An XML document (the chart, the SVG writer's text) read with libxml2, for
// the tests: parsed without the network, its elements found by name and
// class, their attributes and text content as UTF-8 strings.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace velmorand::test {

struct XmlDoc {
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc{nullptr, xmlFreeDoc};
  std::string error;
};

inline XmlDoc parse(const std::string& svg) {
  XmlDoc d;
  d.doc.reset(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
  if (!d.doc) {
    const xmlError* e = xmlGetLastError();
    d.error = e && e->message ? e->message : "not well-formed";
  }
  return d;
}

inline std::string attribute(xmlNodePtr node, const char* name) {
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return "";
  std::string s = reinterpret_cast<const char*>(v);
  xmlFree(v);
  return s;
}

inline std::string content(xmlNodePtr node) {
  xmlChar* v = xmlNodeGetContent(node);
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

// Every element named `name` (in document order), with `cls` as its class if given.
inline void find(xmlNodePtr node, const std::string& name, const std::string& cls,
                 std::vector<xmlNodePtr>& out) {
  for (xmlNodePtr n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (name == reinterpret_cast<const char*>(n->name) &&
        (cls.empty() || attribute(n, "class") == cls))
      out.push_back(n);
    find(n->children, name, cls, out);
  }
}

inline std::vector<xmlNodePtr> elements(const XmlDoc& d, const std::string& name,
                                        const std::string& cls = "") {
  std::vector<xmlNodePtr> out;
  find(xmlDocGetRootElement(d.doc.get()), name, cls, out);
  return out;
}

}  // namespace velmorand::test

#include "EfileServiceText.h"

#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <span>

#include <gtest/gtest.h>

#include "EfileAccountStore.h"
#include "EfileCredentialMask.h"
#include "EfileLogSecrets.h"
#include "EfileRequestLog.h"
#include "EfileRequests.h"
#include "OpenDataFile.h"

namespace {

EfileAccountFields someAccount()
{
    EfileAccountFields fields;
    fields.productKey = QStringLiteral("PK-1");
    fields.productName = QStringLiteral("TFXL");
    fields.email = QStringLiteral("ann@example.com");
    fields.firstName = QStringLiteral("Ann");
    fields.lastName = QStringLiteral("Lee");
    fields.address1 = QStringLiteral("1 Main St");
    fields.city = QStringLiteral("Troy");
    fields.state = QStringLiteral("NY");
    fields.zip = QStringLiteral("12180-1234");
    fields.phone = QStringLiteral("(518) 555-1234");
    return fields;
}

// The names the log's mask promises to read as naming a secret, in the spellings a
// service may give them: the service's own credentials, and passwords, pass phrases,
// tokens, keys, secrets, credentials, authorizations, cookies and PINs.
const char* const kSecretNames[] = {"TokenPair",    "PasswordResetLink", "tn",            "Password",    "pass_phrase",
                                    "access_token", "apiKey",            "X-Api-Key",     "client_secret", "Credentials",
                                    "Authorization", "pass",             "Cookie",        "user_pwd",    "PIN"};
// Names that say a value is a secret only as a link's parameter.
const char* const kLinkOnlyNames[] = {"k", "key"};

// A shape in which a secret can stand, and the shape as the log must show it: {N} is
// the name, {N&} the name with its second character written as a numbered entity,
// {N%} the name with its first character percent-escaped, {S} the secret and {M} the
// mask. A link shape holds for the names of link parameters as well.
struct MaskShape {
    const char* shape;
    const char* logged;
    bool link = false;
};

// Every shape around every secret name: the one table of where a secret can stand.
// The text around it, what follows it in particular ("KeepMe42"), stays as it is.
const MaskShape kShapes[] = {
    // JSON: the secret as text, any blanks around the colon, an escape inside it
    {R"({"R":{"{N}":"tn={S}","UserId":"u"}})", R"({"R":{"{N}":"{M}","UserId":"u"}})"},
    {R"({"{N}" : "tn={S}\"R3T"})", R"({"{N}" : "{M}"})"},
    {R"({"{N}":"{S}","email":"a@b.com"})", R"({"{N}":"{M}","email":"a@b.com"})"},
    // the value an object of two members, a pair inside an array, pairs deep in arrays
    {R"({"R":{"{N}":{"Key":"tn","Value":"{S}"},"UserId":"u"}})", R"({"R":{"{N}":"{M}","UserId":"u"}})"},
    {R"({"{N}":[{"Key":"tn","Value":"{S}"}],"Ok":true})", R"({"{N}":"{M}","Ok":true})"},
    {R"({"Pairs":[{"Key":"UserId","Value":"u"},{"Key":"{N}","Value":"tn={S}"}]})",
     R"({"Pairs":[{"Key":"UserId","Value":"u"},{"Key":"{N}","Value":"{M}"}]})"},
    {R"([[{"Value":{"x":"{S}"},"Key":"{N}"}]])", R"([[{"Value":"{M}","Key":"{N}"}]])"},
    {R"({"Name":"{N}","Value":"{S}"})", R"({"Name":"{N}","Value":"{M}"})"},
    {R"([{"key":"{N}","value":"{S}"}])", R"([{"key":"{N}","value":"{M}"}])"},
    {R"({"a":[{"b":{"{N}":"https://r.example/?k={S}"}}]})", R"({"a":[{"b":{"{N}":"{M}"}}]})"},
    // a bare word, and an answer cut off inside the secret
    {R"({"{N}":{S}})", R"({"{N}":"{M}"})"},
    {R"({"R":{"{N}":{"Key":"tn","Value":"{S})", R"({"R":{"{N}":"{M}")"},
    // an answer carried as a JSON string: wrapped once or twice, or the whole answer
    {R"({"d":"{\"{N}\":\"tn={S}\",\"UserId\":\"u\"}"})", R"({"d":"{\"{N}\":\"{M}\",\"UserId\":\"u\"}"})"},
    {R"({"d":"{\"e\":\"{\\\"{N}\\\":\\\"tn={S}\\\"}\"}"})", R"({"d":"{\"e\":\"{\\\"{N}\\\":\\\"{M}\\\"}\"}"})"},
    {R"("{\"{N}\":\"https:\/\/r.example\/x\/{S}\"}")", R"("{\"{N}\":\"{M}\"}")"},
    // single-quoted and bare names, the cleaned text's "name:value" pieces
    {R"({'{N}':'tn={S}','UserId':'u'})", R"({'{N}':'{M}','UserId':'u'})"},
    {R"({{N}: "tn={S}", UserId: "u"})", R"({{N}: "{M}", UserId: "u"})"},
    {"Successful:true,{N}:tn={S},UserId:u", "Successful:true,{N}:{M},UserId:u"},
    // an apostrophe of the prose opens no string that could hide the secret
    {R"(Don't share it: {"{N}":"tn={S}"})", R"(Don't share it: {"{N}":"{M}"})"},
    // XML: an element's content, an attribute, a named pair (the Value before or after
    // its Key or Name, prefixed, the Key as character data, carried as text)
    {"<R><a:{N}>tn={S}</a:{N}><UserId>u</UserId></R>", "<R><a:{N}>{M}</a:{N}><UserId>u</UserId></R>"},
    {"<{N}><Key>tn</Key><Value>{S}</Value></{N}>", "<{N}>{M}</{N}>"},
    {R"(<R {N}="https://r.example/{S}" UserId="u"/>)", R"(<R {N}="{M}" UserId="u"/>)", true},
    {R"(<Field name="{N}" value="{S}"/>)", R"(<Field name="{N}" value="{M}"/>)"},
    {R"(<Field Key="{N}">{S}</Field>)", R"(<Field Key="{M}">{M}</Field>)"},
    {"<KeyValuePair><Key>{N}</Key><Value>{S}</Value></KeyValuePair>",
     "<KeyValuePair><Key>{N}</Key><Value>{M}</Value></KeyValuePair>"},
    {"<L><Item><Value>{S}</Value><Name> {N} </Name></Item><Item><Name>UserId</Name><Value>u</Value></Item></L>",
     "<L><Item><Value>{M}</Value><Name> {N} </Name></Item><Item><Name>UserId</Name><Value>u</Value></Item></L>"},
    {"<a:Pair><a:Key>{N}</a:Key><a:Value><b>{S}</b></a:Value></a:Pair>",
     "<a:Pair><a:Key>{N}</a:Key><a:Value>{M}</a:Value></a:Pair>"},
    {"<Pair><Key>{N}</Key><Value>{S}", "<Pair><Key>{N}</Key><Value>{M}"},
    {"<Key>{N}</Key><Value>{S}</Value><Key>UserId</Key><Value>u</Value>",
     "<Key>{N}</Key><Value>{M}</Value><Key>UserId</Key><Value>u</Value>"},
    {"<Value>{S}</Value><Key>{N}</Key><Value>u</Value><Key>UserId</Key>",
     "<Value>{M}</Value><Key>{N}</Key><Value>u</Value><Key>UserId</Key>"},
    {"<d>&lt;Key&gt;{N}&lt;/Key&gt;&lt;Value&gt;{S}&lt;/Value&gt;</d>",
     "<d>&lt;Key&gt;{N}&lt;/Key&gt;&lt;Value&gt;{M}&lt;/Value&gt;</d>"},
    {"<a:Key><![CDATA[{N}]]></a:Key><a:Value>{S}</a:Value>", "<a:Key><![CDATA[{N}]]></a:Key><a:Value>{M}</a:Value>"},
    {"<Item><Name><![CDATA[ {N} ]]></Name><Value>{S}</Value></Item>",
     "<Item><Name><![CDATA[ {N} ]]></Name><Value>{M}</Value></Item>"},
    {"<d>{&quot;{N}&quot;:&quot;tn={S}&quot;}</d>", "<d>{&quot;{N}&quot;:&quot;{M}&quot;}</d>"},
    // a header or a line of text: first on its line, after a separator, below its name
    {"{N}: {S}\r\nAccept: */*", "{N}: {M}\r\nAccept: */*"},
    {"<Headers>{N}: {S}\r\nAccept: */*</Headers>", "<Headers>{N}: {M}\r\nAccept: */*</Headers>"},
    {"email: a@b.com, {N}: {S}", "email: a@b.com, {N}: {M}"},
    {"{N} :\r\n\r\n {S}\r\nUserId: u", "{N} :\r\n\r\n {M}\r\nUserId: u"},
    // the text after the secret stays, whatever spells the name or stands before the value
    {"{N}: {S} KeepMe42", "{N}: {M} KeepMe42"},
    {"{N&}: {S} KeepMe42", "{N&}: {M} KeepMe42"},
    {"{N&}: {S}, UserId: u", "{N&}: {M}, UserId: u"},
    {"{N} :\r\n\r\n {S} KeepMe42", "{N} :\r\n\r\n {M} KeepMe42"},
    // any sign between the name and the value, blanks and line ends around it
    {"{N} = {S}", "{N} = {M}"},
    {"{N}\t=\t{S}", "{N}\t=\t{M}"},
    {"{N}=\n{S}", "{N}=\n{M}"},
    {"{N}= \"{S}\"", "{N}= \"{M}\""},
    {R"("{N}" = "{S}")", R"("{N}" = "{M}")"},
    {"{N} == {S} KeepMe42", "{N} == {M} KeepMe42"},
    {"{N} := {S} KeepMe42", "{N} := {M} KeepMe42"},
    {"{N}=>{S} KeepMe42", "{N}=>{M} KeepMe42"},
    {R"(['{N}' => '{S}', 'KeepMe42'])", R"(['{N}' => '{M}', 'KeepMe42'])"},
    // blanks of other kinds between the name and the sign, and characters that show nothing
    {"{N}\u3000: {S} KeepMe42", "{N}\u3000: {M} KeepMe42"},
    {"{N}\u00a0=\u00a0{S} KeepMe42", "{N}\u00a0=\u00a0{M} KeepMe42"},
    {"{N}\u200b\u0007= {S} KeepMe42", "{N}\u200b\u0007= {M} KeepMe42"},
    // the sign or a blank written as an entity, named or numbered
    {"{N}&equals;{S} KeepMe42", "{N}&equals;{M} KeepMe42"},
    {"{N}&#58; {S} KeepMe42", "{N}&#58; {M} KeepMe42"},
    {"{N}&colon;{S} KeepMe42", "{N}&colon;{M} KeepMe42"},
    {"{N}&nbsp;&colon;&Tab;{S} KeepMe42", "{N}&nbsp;&colon;&Tab;{M} KeepMe42"},
    // the name inside markup, the value after it or in the next element
    {"<b>{N}</b>: {S} KeepMe42", "<b>{N}</b>: {M} KeepMe42"},
    {"<b>{N}:</b> {S} KeepMe42", "<b>{N}:</b> {M} KeepMe42"},
    {"<td>{N}</td><td>{S}</td><td>KeepMe42</td>", "<td>{N}</td><td>{M}</td><td>KeepMe42</td>"},
    {"<p>{N}</p>\n<p>{S}</p>\n<p>KeepMe42</p>", "<p>{N}</p>\n<p>{M}</p>\n<p>KeepMe42</p>"},
    {"<tr><th>{N}</th></tr><tr><td>{S}</td><td>KeepMe42</td></tr>",
     "<tr><th>{N}</th></tr><tr><td>{M}</td><td>KeepMe42</td></tr>"},
    {"<dt><i>{N}</i></dt> <dd><span>{S}</span></dd><dd>KeepMe42</dd>",
     "<dt><i>{N}</i></dt> <dd><span>{M}</span></dd><dd>KeepMe42</dd>"},
    {"<d>{N}:</d><e>{S}</e>", "<d>{N}:</d><e>{M}</e>"},
    {"<d>{N}: <b></b></d><e>{S}</e>", "<d>{N}: <b></b></d><e>{M}</e>"},
    // a name that labels its value with no sign: in brackets, with the value in
    // parentheses, alone on its line above it (a line end or a line break element
    // between), behind an arrow, before a full-width colon or equals sign
    {"{N} -> {S} KeepMe42", "{N} -> {M} KeepMe42"},
    {"{N}->{S} KeepMe42", "{N}->{M} KeepMe42"},
    {"[{N}] {S} KeepMe42", "[{N}] {M} KeepMe42"},
    {"{N}({S}) KeepMe42", "{N}({M}) KeepMe42"},
    {"{N}<br>{S} KeepMe42", "{N}<br>{M} KeepMe42"},
    {"<p>{N}<br/>\r\n{S}</p><p>KeepMe42</p>", "<p>{N}<br/>\r\n{M}</p><p>KeepMe42</p>"},
    {"{N}\r\n\r\n{S}\r\nKeepMe42", "{N}\r\n\r\n{M}\r\nKeepMe42"},
    {"{N}\uff1a{S} KeepMe42", "{N}\uff1a{M} KeepMe42"},
    {"{N}\uff1d{S} KeepMe42", "{N}\uff1d{M} KeepMe42"},
    // a form's field: a label and the input after it, an element of the name with its
    // value as an attribute, a part of a multipart body
    {R"(<label>{N}</label><input value="{S}"><input value="KeepMe42">)",
     R"(<label>{N}</label><input value="{M}"><input value="KeepMe42">)"},
    {R"(<{N} value="{S}"/><Note value="KeepMe42"/>)", R"(<{N} value="{M}"/><Note value="KeepMe42"/>)"},
    {R"(<{N} value="{S}"></{N}>KeepMe42)", R"(<{N} value="{M}"></{N}>KeepMe42)"},
    {R"(<{N} value="{S}"><p>KeepMe42</p>)", R"(<{N} value="{M}"><p>KeepMe42</p>)"},
    {"--b7\r\nContent-Disposition: form-data; name=\"{N}\"\r\n\r\n{S}\r\n--b7\r\n"
     "Content-Disposition: form-data; name=\"note\"\r\n\r\nKeepMe42\r\n--b7--",
     "--b7\r\nContent-Disposition: form-data; name=\"{N}\"\r\n\r\n{M}\r\n--b7\r\n"
     "Content-Disposition: form-data; name=\"note\"\r\n\r\nKeepMe42\r\n--b7--"},
    // the value given as an element, or behind markup that holds nothing: an empty
    // element on its line or a few line ends above, an unclosed or self-closing one, an
    // entity, an end tag
    {"{N}: <b>{S}</b> kept", "{N}: <b>{M}</b> kept"},
    {R"({"{N}": <b>{S}</b>, "kept": 1})", R"({"{N}": <b>{M}</b>, "kept": 1})"},
    {"{N} :\r\n <span class=\"s\">{S}</span>\r\nkept", "{N} :\r\n <span class=\"s\">{M}</span>\r\nkept"},
    {"{N}: <b></b>{S}", "{N}: <b></b>{M}"},
    {"{N}: <b> </b><i>&#160;</i> {S}\r\nkept", "{N}: <b> </b><i>&#160;</i> {M}\r\nkept"},
    {R"({"m":"{N}: <b></b>{S}"})", R"({"m":"{N}: <b></b>{M}"})"},
    {"{N} = <b>{S}</b>; kept", "{N} = <b>{M}</b>; kept"},
    {"{N} = <b></b>{S}; kept", "{N} = <b></b>{M}; kept"},
    {"{N}=<span class=\"v\"><b>{S}</b></span>, kept", "{N}=<span class=\"v\"><b>{M}</b></span>, kept"},
    {"{N} = <b/>{S}; kept", "{N} = <b/>{M}; kept"},
    {"{N}: <b>{S} KeepMe42", "{N}: <b>{M} KeepMe42"},
    {"{N}: <b></b>\r\n{S}\r\nkept", "{N}: <b></b>\r\n{M}\r\nkept"},
    {"{N}: <b></b>\n\n {S}", "{N}: <b></b>\n\n {M}"},
    {"{N} = <b></b>\r\n{S}; kept", "{N} = <b></b>\r\n{M}; kept"},
    {"{N}: &amp;{S}\r\nkept", "{N}: {M}\r\nkept"},
    {"{N} = <b></b>&amp;{S}; kept", "{N} = <b></b>&amp;{M}; kept"},
    {"{N}: </c>{S}\r\nkept", "{N}: </c>{M}\r\nkept"},
    // markup between the name and its value: the sign in an element of its own, the name
    // and the sign in elements apart, empty elements, a comment, an instruction, a
    // character data section, an entity, the asterisk a form sets beside a name it asks
    // for; the value after it plain, quoted or in an element
    {"{N}<b>:</b> {S} KeepMe42", "{N}<b>:</b> {M} KeepMe42"},
    {"{N}<b>:</b>{S} KeepMe42", "{N}<b>:</b>{M} KeepMe42"},
    {"{N}<i> = </i>{S} KeepMe42", "{N}<i> = </i>{M} KeepMe42"},
    {"{N}<span class=\"sep\">:</span> {S} KeepMe42", "{N}<span class=\"sep\">:</span> {M} KeepMe42"},
    {"{N}<font color=\"red\">:</font> {S} KeepMe42", "{N}<font color=\"red\">:</font> {M} KeepMe42"},
    {"<b>{N}</b><b>:</b> {S} KeepMe42", "<b>{N}</b><b>:</b> {M} KeepMe42"},
    {"<b>{N}</b> <i>=</i> {S} KeepMe42", "<b>{N}</b> <i>=</i> {M} KeepMe42"},
    {"<td>{N}<b>:</b></td><td>{S}</td><td>KeepMe42</td>", "<td>{N}<b>:</b></td><td>{M}</td><td>KeepMe42</td>"},
    {"<p>{N}<b>:</b> {S}</p><p>KeepMe42</p>", "<p>{N}<b>:</b> {M}</p><p>KeepMe42</p>"},
    {"{N}<span>: {S}</span> KeepMe42", "{N}<span>: {M}</span> KeepMe42"},
    {"{N}<b>:</b> <i>{S}</i> KeepMe42", "{N}<b>:</b> <i>{M}</i> KeepMe42"},
    {"{N}<b>:</b><br>{S} KeepMe42", "{N}<b>:</b><br>{M} KeepMe42"},
    {"{N}<b> :</b>\r\n{S}\r\nKeepMe42", "{N}<b> :</b>\r\n{M}\r\nKeepMe42"},
    {"{N}<b/>: {S} KeepMe42", "{N}<b/>: {M} KeepMe42"},
    {"{N}<br/>: {S} KeepMe42", "{N}<br/>: {M} KeepMe42"},
    {"{N}<wbr>: {S} KeepMe42", "{N}<wbr>: {M} KeepMe42"},
    {"{N}<!-- x -->: {S} KeepMe42", "{N}<!-- x -->: {M} KeepMe42"},
    {"{N} <!-- c --> = {S} KeepMe42", "{N} <!-- c --> = {M} KeepMe42"},
    {"{N}<?x?>: {S} KeepMe42", "{N}<?x?>: {M} KeepMe42"},
    {"{N}<![CDATA[:]]> {S} KeepMe42", "{N}<![CDATA[:]]> {M} KeepMe42"},
    {"<label>{N}<sup>*</sup></label>: {S} KeepMe42", "<label>{N}<sup>*</sup></label>: {M} KeepMe42"},
    {"{N}&nbsp;<b>:</b>&nbsp;{S} KeepMe42", "{N}&nbsp;<b>:</b>&nbsp;{M} KeepMe42"},
    {"{N} <b>=</b> \"{S}\" KeepMe42", "{N} <b>=</b> \"{M}\" KeepMe42"},
    {"{N}<b>:</b> '{S}' KeepMe42", "{N}<b>:</b> '{M}' KeepMe42"},
    {R"({"{N}"<b>:</b>"{S}","KeepMe42":1})", R"({"{N}"<b>:</b>"{M}","KeepMe42":1})"},
    // the value in angle brackets, after any sign, markup or entities, in an element
    {"{N}=<{S}> KeepMe42", "{N}=<{M}> KeepMe42"},
    {"{N}=<{S}>", "{N}=<{M}>"},
    {"{N}: <{S}> KeepMe42", "{N}: <{M}> KeepMe42"},
    {"{N} = <{S}>; KeepMe42", "{N} = <{M}>; KeepMe42"},
    {R"("{N}": <{S}>, "KeepMe42": 1)", R"("{N}": <{M}>, "KeepMe42": 1)"},
    {"[{N}] <{S}> KeepMe42", "[{N}] <{M}> KeepMe42"},
    {"{N}\r\n<{S}>\r\nKeepMe42", "{N}\r\n<{M}>\r\nKeepMe42"},
    {"{N} -> <{S}> KeepMe42", "{N} -> <{M}> KeepMe42"},
    {"{N}<b>=</b><{S}> KeepMe42", "{N}<b>=</b><{M}> KeepMe42"},
    {"{N}=<b><{S}></b> KeepMe42", "{N}=<b><{M}></b> KeepMe42"},
    {"{N}=&lt;{S}&gt; KeepMe42", "{N}=&lt;{M}&gt; KeepMe42"},
    {"https://p.example/x?{N}=<{S}>&KeepMe42", "https://p.example/x?{N}=<{M}>&KeepMe42", true},
    // a label of a few words that says which secret it names, first on its line, in an
    // element or in a string, the value after its colon or in the next element
    {"Temporary {N}: {S} KeepMe42", "Temporary {N}: {M} KeepMe42"},
    {"New {N}: {S} KeepMe42", "New {N}: {M} KeepMe42"},
    {"Your new {N}: {S} KeepMe42", "Your new {N}: {M} KeepMe42"},
    {"E-file account {N}: {S}\r\nKeepMe42", "E-file account {N}: {M}\r\nKeepMe42"},
    {"<td>New {N}:</td><td>{S}</td><td>KeepMe42</td>", "<td>New {N}:</td><td>{M}</td><td>KeepMe42</td>"},
    {"<td>Temporary {N}</td><td>{S}</td><td>KeepMe42</td>", "<td>Temporary {N}</td><td>{M}</td><td>KeepMe42</td>"},
    {"<p>Current {N}: <b>{S}</b></p><p>KeepMe42</p>", "<p>Current {N}: <b>{M}</b></p><p>KeepMe42</p>"},
    {R"({"Message":"Temporary {N}: {S}","KeepMe42":1})", R"({"Message":"Temporary {N}: {M}","KeepMe42":1})"},
    // a page's password field, known by its type alone
    {R"(<label>Your {N}</label><input type="password" name="ctl00$Main$txtP" value="{S}"><input value="KeepMe42">)",
     R"(<label>Your {N}</label><input type="password" name="ctl00$Main$txtP" value="{M}"><input value="KeepMe42">)"},
    {R"(<label>{N}s</label><input value="{S}" type="Password"/><input value="KeepMe42"/>)",
     R"(<label>{N}s</label><input value="{M}" type="Password"/><input value="KeepMe42"/>)"},
    // a value in brackets after an equals sign, blanks inside them
    {"{N} = [ {S} ] KeepMe42", "{N} = \"{M}\" KeepMe42"},
    {"{N} = { {S}, 1 } KeepMe42", "{N} = \"{M}\" KeepMe42"},
    {"{N} = ( {S} ) KeepMe42", "{N} = ({M}) KeepMe42"},
    // a bare value ends where its shape ends it: what a password may hold stays in it
    {"{N}={S}#1)2,3 KeepMe42", "{N}={M} KeepMe42"},
    {"{N}: {S}#1)2,3&4! KeepMe42", "{N}: {M} KeepMe42"},
    {"{N}: {S}(1), valid for a day", "{N}: {M}, valid for a day"},
    {"{N}: {S}. KeepMe42", "{N}: {M}. KeepMe42"},
    {"{N}={S}&KeepMe42=1", "{N}={M}&KeepMe42=1"},
    {"https://p.example/x?{N}={S}#KeepMe42", "https://p.example/x?{N}={M}#KeepMe42"},
    // a link's parameter wherever the link stands; its other parameters stay
    {R"({"Details":["See https://p.example/Status.aspx?id=9&{N}={S}&fn=1"]})",
     R"({"Details":["See https://p.example/Status.aspx?id=9&{N}={M}&fn=1"]})", true},
    {"https://p.example/x?next=%2Fy%3F{N}%3D{S}%26fn%3D1", "https://p.example/x?next=%2Fy%3F{N}%3D{M}%26fn%3D1", true},
    {"https://p.example/x?{N%}={S}&KeepMe42", "https://p.example/x?{N%}={M}&KeepMe42", true},
    {"<a href=\"https://p.example/x?n=1&amp;{N}={S}&amp;fn=1\">1099-MISC</a>",
     "<a href=\"https://p.example/x?n=1&amp;{N}={M}&amp;fn=1\">1099-MISC</a>", true},
    // a hash's or a list's brackets, and blanks of any kind after the name: written
    // plain, as "+", or percent-escaped (a NUL, a no-break or an ideographic space)
    {"https://p.example/x?{N}[]={S}&KeepMe42", "https://p.example/x?{N}[]={M}&KeepMe42", true},
    {"https://p.example/x?{N}[0]={S}&KeepMe42", "https://p.example/x?{N}[0]={M}&KeepMe42", true},
    {"https://p.example/x?{N}%5B%5D={S}&KeepMe42", "https://p.example/x?{N}%5B%5D={M}&KeepMe42", true},
    {"https://p.example/x?{N}%00={S}&KeepMe42", "https://p.example/x?{N}%00={M}&KeepMe42", true},
    {"https://p.example/x?{N}%C2%A0={S}&KeepMe42", "https://p.example/x?{N}%C2%A0={M}&KeepMe42", true},
    {"https://p.example/x?{N}%E3%80%80={S}&KeepMe42", "https://p.example/x?{N}%E3%80%80={M}&KeepMe42", true},
    {"https://p.example/x?{N}\u00a0={S}&KeepMe42", "https://p.example/x?{N}\u00a0={M}&KeepMe42", true},
    {"https://p.example/x?{N}+={S}&fn=1", "https://p.example/x?{N}+={M}&fn=1", true},
    {"https://p.example/x?id=1&{N}++={S}", "https://p.example/x?id=1&{N}++={M}", true},
    {"https://p.example/x?{N}+%20={S}&fn=1", "https://p.example/x?{N}+%20={M}&fn=1", true},
    {"https://p.example/x?id=1&{N}%20+={S}", "https://p.example/x?id=1&{N}%20+={M}", true},
    {"https://p.example/x?{N}%20%2B+={S}#top", "https://p.example/x?{N}%20%2B+={M}#top", true},
    {"https://p.example/x?{N}+%09={S}&fn=1", "https://p.example/x?{N}+%09={M}&fn=1", true},
};

// A shape's text for one name (none for a shape that names its own).
QString withName(QString text, const QString& name = QString())
{
    text.replace(QLatin1String("{S}"), QLatin1String("S3CR3T")).replace(QLatin1String("{M}"), CredentialMask());
    if (name.isEmpty())
        return text;
    const qsizetype second = name.size() > 1 ? 1 : 0;
    const QString entityName = name.left(second) + QStringLiteral("&#") + QString::number(name.at(second).unicode())
                               + QLatin1Char(';') + name.mid(second + 1);
    const QString percentName = QLatin1Char('%') + QString::number(name.at(0).unicode(), 16).toUpper() + name.mid(1);
    return text.replace(QLatin1String("{N&}"), entityName)
        .replace(QLatin1String("{N%}"), percentName)
        .replace(QLatin1String("{N}"), name);
}

struct MaskCase {
    QString answer;
    QString logged;
};

// The cross product of the secret names and the shapes (the link shapes with the names
// of link parameters as well).
QList<MaskCase> everyNameInEveryShape()
{
    QList<MaskCase> cases;
    for (const MaskShape& shape : kShapes) {
        QStringList names;
        for (const char* name : kSecretNames)
            names.append(QString::fromLatin1(name));
        if (shape.link) {
            for (const char* name : kLinkOnlyNames)
                names.append(QString::fromLatin1(name));
        }
        for (const QString& name : names)
            cases.append({withName(QString::fromUtf8(shape.shape), name), withName(QString::fromUtf8(shape.logged), name)});
    }
    return cases;
}

// Where the syntax around a name says more of its value: an authorization's scheme and
// the pairs of a digest, a cookie's pairs up to their attributes, a link's user and
// password, "pass" as a whole name only, the token pair as the cleaned text gives it.
const MaskShape kSyntaxOfTheirOwn[] = {
    {"Authorization: Bearer {S}\r\nAccept: */*", "Authorization: {M}\r\nAccept: */*"},
    {"Authorization: Bearer {S} KeepMe42", "Authorization: {M} KeepMe42"},
    {"Proxy-Authorization: Digest username=\"ann\", response=\"{S}\" KeepMe42", "Proxy-Authorization: {M} KeepMe42"},
    {"Cookie: session={S}; theme={S}\r\nAccept: */*", "Cookie: {M}\r\nAccept: */*"},
    {"Set-Cookie: id={S}; Path=/; Expires=Wed, 21 Oct 2015 07:28:00 GMT; HttpOnly",
     "Set-Cookie: {M}; Path=/; Expires=Wed, 21 Oct 2015 07:28:00 GMT; HttpOnly"},
    {"<Headers>Set-Cookie: id={S}; HttpOnly</Headers>", "<Headers>Set-Cookie: {M}; HttpOnly</Headers>"},
    {"{\"cookie\": {S}, \"Count\": 4, \"Message\": \"Invalid password\"}",
     "{\"cookie\": \"{M}\", \"Count\": 4, \"Message\": \"Invalid password\"}"},
    {"{\"SessionCookie\":\"{S}\",\"Form\":\"W-2\",\"Count\":4}", "{\"SessionCookie\":\"{M}\",\"Form\":\"W-2\",\"Count\":4}"},
    {"See https://ann:{S}@p.example:8443/x?id=1 now", "See https://ann:{M}@p.example:8443/x?id=1 now"},
    {R"({"d":"https:\/\/ann:{S}@p.example\/x"})", R"({"d":"https:\/\/ann:{M}@p.example\/x"})"},
    {"next=https%3A%2F%2Fann%3A{S}%40p.example%2F", "next=https%3A%2F%2Fann%3A{M}%40p.example%2F"},
    {R"({"pass":"{S}","passed":3})", R"({"pass":"{M}","passed":3})"},
    {"https://p.example/x?pass={S}&compass=N", "https://p.example/x?pass={M}&compass=N"},
    {"https://r.example/ResetPassword.aspx?K={S}#top", "https://r.example/ResetPassword.aspx?K={M}#top"},
    {"https://p.example/x?a&TokenPair:tn={S}&fn=1", "https://p.example/x?a&TokenPair:{M}&fn=1"},
    {"password=<$3cr3t!> KeepMe42", "password=<{M}> KeepMe42"},
    {"PIN: <4821> KeepMe42", "PIN: <{M}> KeepMe42"},
    {"{\"credentials\":{\"user\":\"u\",\"key\":\"{S}\"},\"UserId\":\"u\"}", "{\"credentials\":\"{M}\",\"UserId\":\"u\"}"},
};

// Texts that hold no secret: a null reset link, pairs of other names, prose and labels
// that name a password or a token without giving one, links without a secret
// parameter, escapes that stay as they were written.
const char* const kNothingToMask[] = {
    R"([{"Key":"UserId","Value":"u"}])", "Invalid password", "",
    "https://p.example/Login.aspx?ReturnUrl=%2fSecure&id=9&fn=1&ktn=1", "<UserId>u</UserId><TokenPair/>",
    R"({"Details":"Invalid password: try again"})", R"({"e":"a\/b \u00e9 \\ \"q\" \x"})", "The token has expired.",
    "Your password must have: a digit and a letter", R"({"Key":"UserId","Value":"u","expires_in":3600})",
    "<Key>tn</Key>", "Invalid credentials: try again", "Cookies are disabled.", "All 12 returns passed: none refused",
    "compass: north", "bypass=1&passed=3", "ftp://ann@p.example/", "https://p.example:8443/x",
    "Form: 1099-MISC, Returns: 12", "File: w2015.mdb", "Status: Token expired", "Status: Invalid password",
    "Returns passed: 12", "File: compass.xlsx", "<Key>UserId</Key><Value>u</Value>",
    "<Item><Name>1099-MISC</Name><Value>12</Value></Item>", "<Pair><Key>Count</Key><Value>3</Value></Pair><Key>Form</Key>",
    "https://p.example/x?a+=1&b=2", "<d>Password:</d>", "<d>Password: &amp;</d>", "<p>Invalid password</p><p>Try again</p>",
    "<b>Password</b> must have 8 characters", "<li>Your password</li><li>Your e-mail</li>",
    "Enter your password(s) twice", "Forgot your password\r\nCall us", "Your token<br>expired",
    R"(<input type="password" name="pw"><label>Note</label><input value="KeepMe42">)",
    "Content-Disposition: form-data; name=\"note\"\r\n\r\nKeepMe42",
    "Your password<b>:</b> must have 8 characters", "password<b>s</b> must match", "<b>Note</b>: the <i>password</i> field",
    // nothing under names of secrets, flags and counts under what only says something of one
    R"({"PasswordExpired":true,"PasswordLength":8,"InvalidPasswordAttempts":3,"PasswordResetLink":"","TokenPair":""})",
    R"({"PasswordChangeRequired":false,"CredentialsValid":"False","TokenLifetime":"3600","tokenType":"bearer"})",
    R"({"ErrorKey":"InvalidEmailFormat","MessageKey":"err.email","Successful":false})",
    R"({"Details":[{"Key":"PasswordLength","Value":"8"},{"Key":"PasswordExpired","Value":"True"}]})",
    "<PasswordExpired>true</PasswordExpired><PasswordLength> 8 </PasswordLength><TokenPair></TokenPair>",
    "<Item><Key>PasswordLength</Key><Value>8</Value></Item><Field name=\"PasswordExpired\" value=\"false\"/>",
    "https://p.example/x?PasswordLength=8&InvalidPasswordAttempts=3", "<d>PIN: *</d>",
    // labels of prose, not of a value
    "Invalid new password: try again", "Status: New password required", "Enter a new password: <input type=\"password\">",
    "Forgot your password? Reset it: https://p.example/Reset.aspx",
};

// The lines appended to the request log of a new program folder, as the file holds them.
QByteArray writtenToLog(const QStringList& lines)
{
    const QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    EXPECT_TRUE(AppendEfileLogBlock(programFolder, lines));
    QFile log(EfileLogPath(programFolder));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return log.readAll();
}

} // namespace

TEST(EfileRequestTextTest, TheShortAndFullAccountFormsKeepTheServicesLayoutByteForByte)
{
    const EfileAccountFields fields = someAccount();
    EXPECT_EQ(BuildRequestText(AccountRequestMembers(fields, QStringLiteral("g-1"), QStringLiteral("pw1!abcd"), false)),
              QStringLiteral("{\t\"productKey\": \"PK-1\",\t\"productName\": \"TFXL\",\t\"InstallGuid\": \"g-1\","
                             "\t\"email\": \"ann@example.com\",\t\"password\": \"pw1!abcd\"}"));

    EfileAccountFields full = fields;
    full.fax = QStringLiteral("(518) 555-9999");
    EXPECT_EQ(BuildRequestText(AccountRequestMembers(full, QStringLiteral("g-1"), QStringLiteral("pw1!abcd"), true)),
              QStringLiteral("{\t\"productKey\": \"PK-1\",\t\"productName\": \"TFXL\",\t\"InstallGuid\": \"g-1\","
                             "\t\"email\": \"ann@example.com\",\t\"password\": \"pw1!abcd\",\t\"firstName\": \"Ann\","
                             "\t\"lastName\": \"Lee\",\t\"companyName\": null,\t\"addressLine1\": \"1 Main St\","
                             "\t\"addressLine2\": null,\t\"city\": \"Troy\",\t\"state\": \"NY\","
                             "\t\"zip\": \"12180-1234\",\t\"phoneNumber\": \"(518) 555-1234\","
                             "\t\"phoneExtension\": null,\t\"faxNumber\": \"(518) 555-9999\"}"));
}

TEST(EfileRequestTextTest, LogInValuesAreNeverNullAndSpecialCharactersAreEscaped)
{
    EXPECT_EQ(BuildRequestText(LoginRequestMembers(QString(), QStringLiteral("TF"), QStringLiteral("G"),
                                                   QStringLiteral("a\"b@x.com"), QStringLiteral("p\\w\n\t"))),
              QStringLiteral("{\t\"productKey\": \"\",\t\"productName\": \"TF\",\t\"InstallGuid\": \"G\","
                             "\t\"email\": \"a\\\"b@x.com\",\t\"password\": \"p\\\\w\\n\\t\"}"));
    // Characters above ASCII go as they are, and the whole text is valid JSON.
    const QString text = BuildRequestText({{QStringLiteral("userId"), QStringLiteral("Ren\u00e9e \x01")}});
    EXPECT_EQ(text, QStringLiteral("{\t\"userId\": \"Ren\u00e9e \\u0001\"}"));
    EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("userId")).toString(),
              QStringLiteral("Ren\u00e9e \x01"));
}

TEST(EfileRequestTextTest, TheLoggedFormsHideThePasswordTokensAndResetLinks)
{
    const auto members = LoginRequestMembers(QStringLiteral("K"), QStringLiteral("TF"), QStringLiteral("G"),
                                             QStringLiteral("a@b.com"), QStringLiteral("Secret#99"));
    const QString logged = BuildRequestText(members, QStringLiteral("password"));
    EXPECT_FALSE(logged.contains(QLatin1String("Secret#99")));
    EXPECT_TRUE(logged.endsWith(QStringLiteral("\"password\": \"") + CredentialMask() + QStringLiteral("\"}")));

    const QString response = QStringLiteral(
        "{\"R\":{\"passwordresetlink\":\"https://x.example/r?k=\\\"1\",\"TokenPair\" : \"tn=SECRETTOKEN\","
        "\"PasswordResetLink\":null,\"UserId\":\"u\"}}");
    const QString masked = MaskCredentials(response);
    EXPECT_FALSE(masked.contains(QLatin1String("SECRETTOKEN")));
    EXPECT_FALSE(masked.contains(QLatin1String("x.example")));
    EXPECT_TRUE(masked.contains(QLatin1String("\"UserId\":\"u\"")));
}

// The installation's product key is no credential of the service: a log-in request and
// a reply keep it readable in the log, while the password and a key of the service
// beside it are masked.
TEST(EfileRequestTextTest, TheLogKeepsTheProductKeyAndMasksThePasswordAndTheServicesKeys)
{
    const QString productKey = QStringLiteral("TF-2015-PK-7731");
    const QString request = BuildRequestText(LoginRequestMembers(productKey, QStringLiteral("TFXL"), QStringLiteral("G-1"),
                                                                 QStringLiteral("a@b.com"), QStringLiteral("Secret#99")));
    const QString reply = QStringLiteral(R"({"R":{"productKey":"TF-2015-PK-7731","apiKey":"S3CR3T"}})");
    EfileLogSecrets secrets;
    secrets.addSecret(QStringLiteral("Secret#99"));
    const QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    ASSERT_TRUE(AppendEfileLogBlock(programFolder,
                                    AccountLogBlock(QStringLiteral("[RETRIEVE ACCOUNT]"), QString(),
                                                    QStringLiteral("https://s.example/api"), request, reply),
                                    secrets));
    QFile log(EfileLogPath(programFolder));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray written = log.readAll();
    EXPECT_TRUE(written.contains("REQUEST = {\t\"productKey\": \"TF-2015-PK-7731\",\t\"productName\": \"TFXL\",")) << written.constData();
    EXPECT_TRUE(written.contains("\"password\": \"********\"}")) << written.constData();
    EXPECT_TRUE(written.contains(R"(RESPONSE = {"R":{"productKey":"TF-2015-PK-7731","apiKey":"********"}})")) << written.constData();
    EXPECT_FALSE(written.contains("Secret#99"));
    EXPECT_FALSE(written.contains("S3CR3T"));
}

// Every name the mask promises in every shape a secret can stand in: the secret alone
// gives way to the mask, whatever spells its name or stands between the name and the
// value, and the text around it (what follows it too) stays.
TEST(MaskCredentialsTest, EveryShapeAroundEverySecretNameMasksTheSecretAloneAndKeepsTheRest)
{
    for (const MaskCase& c : everyNameInEveryShape()) {
        const QString masked = MaskCredentials(c.answer);
        EXPECT_EQ(masked, c.logged) << c.answer.toStdString();
        EXPECT_FALSE(masked.contains(QLatin1String("S3CR"))) << c.answer.toStdString();
    }
}

TEST(MaskCredentialsTest, HeadersCookiesAndLinkUsersAreMaskedAsTheirSyntaxWritesThem)
{
    for (const MaskShape& shape : kSyntaxOfTheirOwn) {
        const QString answer = withName(QString::fromUtf8(shape.shape));
        EXPECT_EQ(MaskCredentials(answer), withName(QString::fromUtf8(shape.logged))) << shape.shape;
    }
    for (const char* kept : kNothingToMask)
        EXPECT_EQ(MaskCredentials(QString::fromUtf8(kept)), QString::fromUtf8(kept)) << kept;
}

// Every request and reply reaches the log after its label ("REQUEST = ", "RESPONSE = "),
// so a header that opens a reply no longer stands first on its line: masked there too,
// and what holds no secret reaches the log as it was.
TEST(MaskCredentialsTest, NoSecretOfARequestOrAReplyReachesTheLog)
{
    QList<MaskCase> cases = everyNameInEveryShape();
    for (const MaskShape& shape : kSyntaxOfTheirOwn)
        cases.append({withName(QString::fromUtf8(shape.shape)), withName(QString::fromUtf8(shape.logged))});
    for (const char* kept : kNothingToMask)
        cases.append({QString::fromUtf8(kept), QString::fromUtf8(kept)});

    QStringList lines;
    QList<QByteArray> expected;
    for (const MaskCase& c : cases) {
        lines << AccountLogBlock(QStringLiteral("[LOG IN]"), QString(), QStringLiteral("https://s.example/api"),
                                 c.answer, c.answer)
              << DirectUploadLogHead(QStringLiteral("1099-MISC"), c.answer, c.answer)
              << UploaderLogBlock(QStringLiteral("https://s.example/api"), c.answer, QString(), c.answer);
        const QByteArray logged = c.logged.toUtf8();
        expected << "REQUEST = " + logged << "RESPONSE = " + logged << "Partner address = " + logged
                 << "Upload String = " + logged;
    }
    const QByteArray written = writtenToLog(lines);
    EXPECT_FALSE(written.contains("S3CR"));
    for (const QByteArray& line : expected)
        EXPECT_TRUE(written.contains(QByteArray(line + "\r\n"))) << line.constData();
}

// A secret under many levels of entities and percent escapes at once is found and
// masked, its mask written in the escapes of each level, and the rest kept; every order
// of decoding leads to the same texts, which are read once each. A text that would cost
// more reading than its length allows is masked whole, never logged as it stands.
TEST(MaskCredentialsTest, ASecretDeepInEntitiesAndPercentEscapesIsMaskedAndTheRestKept)
{
    const auto repeated = [](const char* text, int times) { return QString::fromLatin1(text).repeated(times); };
    const QString quote = QStringLiteral("&") + repeated("amp;", 15) + QStringLiteral("quot;");
    const QString equals = QStringLiteral("%") + repeated("25", 14) + QStringLiteral("3D");
    const QString answer = QStringLiteral("<d>{") + quote + QStringLiteral("TokenPair") + quote + QLatin1Char(':') + quote
                           + QStringLiteral("S3CR3T") + quote + QStringLiteral("}</d><a href=\"https://p/x?n=1%26tn")
                           + equals + QStringLiteral("S3CR3T%26fn%3D1\">1099-MISC</a>");
    const QString logged = QStringLiteral("<d>{") + quote + QStringLiteral("TokenPair") + quote + QLatin1Char(':') + quote
                           + CredentialMask() + quote + QStringLiteral("}</d><a href=\"https://p/x?n=1%26tn") + equals
                           + CredentialMask() + QStringLiteral("%26fn%3D1\">1099-MISC</a>");
    EXPECT_EQ(MaskCredentials(answer), logged);
    EXPECT_EQ(MaskCredentials(QStringLiteral("&") + repeated("amp;", 10) + QStringLiteral("quot; %") + repeated("25", 10)
                              + QStringLiteral("41")),
              QStringLiteral("&") + repeated("amp;", 10) + QStringLiteral("quot; %") + repeated("25", 10)
                  + QStringLiteral("41"));

    const QString padded = answer + QString(20000, QLatin1Char('x'));
    EXPECT_EQ(MaskCredentials(padded), CredentialMask());
}

// A reply of tens of thousands of elements left open, each under a name of its own, or
// of values run together that each hold the rest of the text, is read in one pass: the
// secret after them is masked and the rest kept, at twice the length as well.
TEST(MaskCredentialsTest, ManyElementsLeftOpenOrValuesRunTogetherAreReadOnce)
{
    for (const int count : {32000, 64000}) {
        QString openTags;
        const char* pairNames[] = {"Value", "Key", "Name"};
        for (int i = 0; i < count; ++i)
            openTags += QStringLiteral("<p%1:%2>").arg(i).arg(QLatin1String(pairNames[i % 3]));
        EXPECT_EQ(MaskCredentials(openTags + QStringLiteral("<Key>TokenPair</Key><Value>S3CR3T</Value>")),
                  openTags + QStringLiteral("<Key>TokenPair</Key><Value>********</Value>"))
            << count;

        const QString pairNamesRunTogether = QStringLiteral("{Key:x").repeated(count);
        EXPECT_EQ(MaskCredentials(pairNamesRunTogether + QStringLiteral("\"TokenPair\":\"S3CR3T\"")),
                  pairNamesRunTogether + QStringLiteral("\"TokenPair\":\"********\""))
            << count;

        // Every object's Value is a bare word that runs to the end of the text.
        const QString pairs = QStringLiteral("{\"Key\":\"tn\"\"Value\":S3CR3T").repeated(count);
        EXPECT_EQ(MaskCredentials(pairs), QStringLiteral("{\"Key\":\"tn\"\"Value\":\"********\"")) << count;
    }
}

TEST(CleanServiceResponseTest, DropsTheTwentyOneCharactersAndKeepsEverythingElse)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"a_b(c)", "abc"},
        {"\"$<>|*`!@%^({[)}]+#_\\", ""},
        {":,;./-=&?' Az09", ":,;./-=&?' Az09"},
        {"{\"UploadDataResult\":{\"Details\":[],\"Successful\":true,\"PartnerWebAddress\":\"https:\\/\\/p.example\\/x\"}}",
         "UploadDataResult:Details:,Successful:true,PartnerWebAddress:https://p.example/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanServiceResponse(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// A secret nested in entities or percent escapes deeper than the mask decodes (some
// thirty levels) is masked with the whole text, as one past the reading budget is.
TEST(MaskCredentialsTest, ASecretNestedPastTheDecodingDepthIsMaskedWhole)
{
    const auto entities = [](QString text, int times) {
        for (int i = 0; i < times; ++i)
            text = text.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
        return text;
    };
    const auto percents = [](QString text, int times) {
        for (int i = 0; i < times; ++i)
            text = text.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('='), QLatin1String("%3D"));
        return text;
    };
    const QString json = QStringLiteral(R"({"tn":"S3CR3T"})");
    const QString link = QStringLiteral("https://p.example/x?tn=S3CR3T");
    for (const int times : {35, 60}) {
        EXPECT_EQ(MaskCredentials(QStringLiteral("<d>") + entities(json, times) + QStringLiteral("</d>")), CredentialMask())
            << times;
        EXPECT_EQ(MaskCredentials(percents(link, times) + QStringLiteral("&fn=1")), CredentialMask()) << times;
    }
    // Shallower, the secret alone gives way and the rest is kept.
    const QString deep = entities(json, 20);
    EXPECT_EQ(MaskCredentials(QStringLiteral("<d>") + deep + QStringLiteral("</d>")),
              QStringLiteral("<d>") + QString(deep).replace(QStringLiteral("S3CR3T"), CredentialMask()) + QStringLiteral("</d>"));
    const QString escaped = percents(link, 20);
    EXPECT_EQ(MaskCredentials(escaped), QString(escaped).replace(QStringLiteral("S3CR3T"), CredentialMask()));
}

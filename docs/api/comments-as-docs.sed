# The headers' comments are plain // ones: a comment on lines of its own
# documents what follows it, one after a member on its line documents that
# member. Lines are numbered as in the header, so messages point right.
s@^([[:space:]]*)//([^/]|$)@\1///\2@
s@([;,])([[:space:]]+)//([^/])@\1\2///<\3@
# "#n" in a comment is the text form's character notation, not a link.
/\/\/\//s@#([[:alnum:]])@\\#\1@g

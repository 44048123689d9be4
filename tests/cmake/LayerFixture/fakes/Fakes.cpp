// A fake only tests may link.

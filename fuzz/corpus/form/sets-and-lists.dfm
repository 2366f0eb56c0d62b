object F: TForm
  object A: TEdit
    Tag = [a, b, c]
    Text = ('a' 1 2.5 [x] {00})
  end
end
